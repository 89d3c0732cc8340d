// What a publisher sets when configuring the build.
#pragma once

namespace game {

extern const char* const AppActivityClassName;
extern const char* const Connectivity_Class_Name;
extern const char* const Advertising_Class_Name;
extern const char* const Privacy_Policy_Address;

}  // namespace game
