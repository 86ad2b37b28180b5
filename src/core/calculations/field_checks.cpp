/*
 * Validates request numbers through chained checks; once one fails, every later check does
 * nothing, so only the first message is kept, made of the field name and a fixed ending.
 */
#include "core/calculations/field_checks.h"

#include <cmath>

namespace dovrin {

FieldChecks& FieldChecks::number(std::string_view name, double value) {
  if (failed()) return *this;
  // NaN and infinities fail first, because NaN would otherwise pass the negative test.
  if (!std::isfinite(value)) {
    fail(name, " must be a valid number");
  } else if (value < 0) {
    fail(name, " cannot be negative");
  }
  return *this;
}

FieldChecks& FieldChecks::positive(std::string_view name, double value) {
  if (!number(name, value).failed() && value == 0) fail(name, " must be greater than zero");
  return *this;
}

FieldChecks& FieldChecks::percent(std::string_view name, double value) {
  if (!number(name, value).failed() && value > 100) fail(name, " cannot be greater than 100");
  return *this;
}

void FieldChecks::fail(std::string_view name, std::string_view ending) {
  std::string message(name);
  message.append(ending);
  failure_ = std::move(message);
}

}  // namespace dovrin
