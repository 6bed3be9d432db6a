// A stored value: text, number or boolean, as the key-value store and the modules pass them around.
// A number read back from a file after a restart is text; callers convert with number() or compare
// with readsTrue(), exactly as the stored forms require.
#pragma once

#include <optional>
#include <string>
#include <variant>

namespace app {

class Value {
  public:
    Value() : v_(std::string()) {}
    Value(const char* s) : v_(std::string(s)) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(double d) : v_(d) {}
    Value(int i) : v_(static_cast<double>(i)) {}
    Value(bool b) : v_(b) {}

    bool isText() const { return std::holds_alternative<std::string>(v_); }
    bool isNumber() const { return std::holds_alternative<double>(v_); }
    bool isBool() const { return std::holds_alternative<bool>(v_); }

    // The text form: "true"/"false", a number in its shortest form of at most 14 significant
    // digits ("10", "12.5", "0"), a text unchanged.
    std::string text() const;
    // A number, or a text that is exactly a decimal number (blanks around it allowed); else none.
    std::optional<double> number() const;
    double numberOr(double dflt) const { return number().value_or(dflt); }
    // True for the boolean true and for the text "true".
    bool readsTrue() const;
    bool readsFalse() const;

    const std::string* asText() const { return std::get_if<std::string>(&v_); }
    const double* asNumber() const { return std::get_if<double>(&v_); }
    const bool* asBool() const { return std::get_if<bool>(&v_); }

    // Same kind and same content.
    friend bool operator==(const Value& a, const Value& b) { return a.v_ == b.v_; }

    // Number formatting and strict parsing, shared by everything that stores numbers as text.
    static std::string formatNumber(double d);
    static std::optional<double> parseNumber(const std::string& s);

  private:
    std::variant<std::string, double, bool> v_;
};

}  // namespace app
