// The persistent key-value store. Every write is saved at once, and never leaves half a file.
#pragma once

#include <map>
#include <string>
#include <variant>

namespace engine {

class Settings {
public:
    // A damaged file is kept aside, and the store starts empty. With an empty path nothing is saved.
    void open(const std::string& path);

    // An absent key reads false or 0.
    bool flag(const std::string& key) const;
    int number(const std::string& key) const;
    void set_flag(const std::string& key, bool value);
    void set_number(const std::string& key, int value);

private:
    void save();

    std::string path_;
    std::map<std::string, std::variant<bool, int>> values_;
    bool complained_ = false;
};

Settings& settings();

}  // namespace engine
