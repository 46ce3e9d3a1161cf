#pragma once

#include "tools/skin_compiler/skin.h"

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace skin_compiler {

// A font's spec, with its size apart so that it can be zoomed where it is used.
struct FontSpec {
    int size;
    std::string rest;
};

using Value = std::variant<double, Vector, std::string, PictureIndex, Rgba, FontSpec>;

// What the names of a source stand for.
using Names = std::map<std::string, Value>;

// Reads one statement from left to right and works out its values. Whatever is not as expected is
// a SourceError.
class StatementReader {
public:
    StatementReader(const Statement& statement, const Names& names);

    const Location& where() const { return statement_.where; }
    [[noreturn]] void fail(const std::string& complaint) const;

    bool at_end() const { return next_ == statement_.tokens.size(); }

    // Fails when a token, or a body that nobody has taken, is left over.
    void expect_end() const;
    const Block& take_body();

    // These take a keyword or a symbol.
    bool accept(std::string_view word);
    void expect(std::string_view word);

    std::string name();

    // Numbers may be sums and products, and two with a comma between them are a point.
    Value value();
    double number();
    Vector point();
    std::string text();
    Rgba color();
    PictureIndex picture();

private:
    template <typename T>
    T as(const Value& value, const char* description) const;
    double as_number(const Value& value) const;

    Value sum();
    Value product();
    Value operand();
    double number_from(const std::string& digits) const;
    Rgba color_from(const std::string& digits) const;

    const Statement& statement_;
    const Names& names_;
    std::size_t next_ = 0;
    bool is_body_taken_ = false;
};

} // namespace skin_compiler
