/*
 * Builds vendor URLs from one origin: the environment variable when set and non-empty, otherwise
 * the build macro. Trailing slashes are removed so paths starting with a slash can be appended.
 */
#include "core/vendor_site.h"

#include <cstdlib>

namespace dovrin::vendor_site {

std::string origin() {
  const char* override_origin = std::getenv("DOVRIN_VENDOR_ORIGIN");
  std::string value = (override_origin && *override_origin) ? override_origin : DOVRIN_VENDOR_ORIGIN;
  while (!value.empty() && value.back() == '/') value.pop_back();
  return value;
}

std::string download_page_url() { return origin() + "/customer-dashboard/?action=index&model=download"; }

}  // namespace dovrin::vendor_site
