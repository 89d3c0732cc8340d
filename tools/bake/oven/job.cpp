/*
 * Names a job's work by a SHA-1 sum in hex, which stamps and cache entries are matched against.
 */
#include "bake/oven/job.h"

#include <glib.h>

#include "bake/support/owned.h"

namespace bake {

Job::Job(std::string main_file, Place source, std::string_view ingredients, std::function<Files()> maker)
    : file(std::move(main_file)), place(std::move(source)), make(std::move(maker)) {
    // Uses the member `file`, because `main_file` has been moved from by now.
    const std::string all = fmt::format("{}\n{}\n{}", BAKE_CODE_DIGEST, file, ingredients);
    const Owned<gchar, g_free> sum(
        g_compute_checksum_for_data(G_CHECKSUM_SHA1, reinterpret_cast<const guchar*>(all.data()), all.size()));
    digest = sum.get();
}

}  // namespace bake
