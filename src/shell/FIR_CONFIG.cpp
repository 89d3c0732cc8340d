#include "shell/FIR_CONFIG.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <sstream>

#include "shell/BridgeClass.h"
#include "shell/Game_State.h"

namespace game {
namespace {

enum Remote_String { Mode_Order = 0, Mode_Visibility = 2, Interstitial_Delay = 3, Banner_Delay = 4 };

constexpr std::size_t Most_Fields = 49;

// Compared byte by byte, so each byte of the minus sign and of the two quotation marks counts by itself.
constexpr std::string_view Separators = " \u2212!@#$%^&*()+=-[\u2018;/.{}|:\u201D<>?`~]";
static_assert(Separators.size() == 37);

bool Forbidden(char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || Separators.find(byte) != std::string::npos;
}

std::vector<std::string> Fields(const std::string& text) {
    std::vector<std::string> fields(1);
    for (const char byte : text) {
        if (byte != ',') {
            fields.back() += byte;
        } else if (fields.size() < Most_Fields) {
            fields.emplace_back();
        } else {
            break;
        }
    }
    return fields;
}

// Judged on the texts. An empty field counts as one too, unless it is the last.
bool Has_Duplicate(const std::vector<std::string>& fields) {
    for (auto field = fields.begin(); field + 1 < fields.end(); ++field) {
        if (field->empty() || std::find(field + 1, fields.end(), *field) != fields.end()) return true;
    }
    return false;
}

// The longest decimal number that the text begins with, after white space: "5e+" is 5. None if there is no such
// number, or if a float cannot hold it.
std::optional<float> Leading_Number(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    // from_chars takes all but a plus sign, and also takes words such as nan and inf, which are not decimal.
    const bool plus = text.starts_with('+');
    if (plus) text.remove_prefix(1);
    std::string_view digits = !plus && text.starts_with('-') ? text.substr(1) : text;
    if (digits.starts_with('.')) digits.remove_prefix(1);
    float value = 0;
    if (digits.empty() || std::isdigit(static_cast<unsigned char>(digits.front())) == 0 ||
        std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc{}) {
        return std::nullopt;
    }
    return value;
}

void Read_Delay(Remote_String index, float& seconds) {
    if (const std::optional<float> value = Leading_Number(BridgeClass::Show_Level_No(index))) seconds = *value;
}

}  // namespace

void FIR_CONFIG::Firebase_Init() {
    const std::string order = BridgeClass::Show_Level_No(Mode_Order);
    const std::string visibility = BridgeClass::Show_Level_No(Mode_Visibility);
    Read_Delay(Interstitial_Delay, Full_AD_Delay);
    Read_Delay(Banner_Delay, Banner_AD_Delay);

    Split_Hide_Show_Lvl(visibility);
    Split_Value_Call(order);

    Total_Show_Lvl = 0;
    for (int position = 0; position < Total_Level; ++position) {
        Level_Seq[position + 1] = modes[position];
        if (shown[position]) Show_Lvl_Thumb[++Total_Show_Lvl] = modes[position];
    }
}

void FIR_CONFIG::Split_Hide_Show_Lvl(const std::string& text) {
    shown.clear();
    for (const std::string& field : Fields(text)) shown.push_back(field == "true");
    shown.resize(Total_Level);
}

void FIR_CONFIG::Split_Value_Call(const std::string& text) {
    std::vector<std::string> fields = Fields(text);
    if (std::ranges::any_of(text, Forbidden) || Has_Duplicate(fields)) return Default_Value_Show();

    fields.resize(Total_Level);
    modes.clear();
    for (const std::string& field : fields) {
        int mode = 0;
        std::istringstream(field) >> mode;
        if (mode < 1 || mode > Total_Level) return Default_Value_Show();
        modes.push_back(mode);
    }
}

void FIR_CONFIG::Default_Value_Show() {
    modes = {Kitty_Mode, Mother_Mode};
    shown.assign(Total_Level, true);
}

}  // namespace game
