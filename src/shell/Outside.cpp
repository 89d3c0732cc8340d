/*
 * Keeps its own copy of the host, which Set_Outside must store before the first call of Outside or
 * Log.
 */
#include "shell/Outside.h"

#include <memory>

namespace game {
namespace {

std::unique_ptr<host::Host> current;

}  // namespace

void Set_Outside(const host::Host& host) {
    current = std::make_unique<host::Host>(host);
}

const host::Host& Outside() {
    return *current;
}

void Log(const std::string& text) {
    Outside().log.write("Tarnavelle", text);
}

}  // namespace game
