/*
 * Fixed identity values for the application: the product name and window title, the application
 * ID, the start page, and the main window's default and minimum sizes.
 */
#pragma once

namespace dovrin::identity {

inline constexpr const char* kProductName = "Dovrin";
inline constexpr const char* kProductVersion = DOVRIN_PRODUCT_VERSION;
inline constexpr const char* kApplicationId = "com.velmar.calculators";
inline constexpr const char* kMainWindowTitle = "Dovrin";
inline constexpr const char* kStartPage = "index.html";
inline constexpr int kDefaultWidth = 960;
inline constexpr int kDefaultHeight = 800;
inline constexpr int kMinimumWidth = 900;
inline constexpr int kMinimumHeight = 320;

}  // namespace dovrin::identity
