#pragma once

#include <string>

namespace dovrin::vendor_site {

// The vendor's HTTPS origin: a build setting, overridable at run time by
// DOVRIN_VENDOR_ORIGIN (tests point it at loopback).
std::string origin();

std::string download_page_url();

}  // namespace dovrin::vendor_site
