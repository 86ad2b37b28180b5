#pragma once

#include "core/platform.h"

namespace dovrin::app {

// Opens URLs through the desktop's URL handler.
class SystemBrowser : public Browser {
 public:
  std::optional<std::string> open_url(const std::string& url) override;
};

}  // namespace dovrin::app
