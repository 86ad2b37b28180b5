#pragma once

// Request validation of the volume engines: each message is a field name followed by a
// fixed ending, and the first failing check of a request is the one reported.

#include <optional>
#include <string>
#include <string_view>

namespace dovrin {

class FieldChecks {
 public:
  // Finite and not negative.
  FieldChecks& number(std::string_view name, double value);
  // A number, and not zero.
  FieldChecks& positive(std::string_view name, double value);
  // A number, and at most 100.
  FieldChecks& percent(std::string_view name, double value);

  bool failed() const { return failure_.has_value(); }
  const std::optional<std::string>& first_failure() const { return failure_; }

 private:
  void fail(std::string_view name, std::string_view ending);

  std::optional<std::string> failure_;
};

}  // namespace dovrin
