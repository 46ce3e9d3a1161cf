/*
 * Works out the values in one statement by recursive descent, straight from its tokens and without
 * building a tree. The position next_ is shared by all the reading methods and only moves forward,
 * so a caller asks for the parts in the order they are written and ends with expect_end(). From
 * value() control passes down through sum() and product() to operand(), which goes back up to
 * value() for parentheses. Anything unexpected ends in fail(), which throws with the statement's
 * location.
 */
#include "tools/skin_compiler/statement_reader.h"

#include <charconv>
#include <cstdint>

namespace skin_compiler {

// Both arguments are kept by reference, so they must outlive the reader.
StatementReader::StatementReader(const Statement& statement, const Names& names)
    : statement_(statement)
    , names_(names)
{
}

void StatementReader::fail(const std::string& complaint) const
{
    throw SourceError(statement_.where, complaint);
}

void StatementReader::expect_end() const
{
    if (!at_end())
        fail("unexpected " + statement_.tokens[next_].text);
    if (!is_body_taken_ && !statement_.body.empty())
        fail("this statement takes no braces");
}

// Taking the body only marks it as wanted, which keeps expect_end() from rejecting it. The result
// refers into the statement itself.
const Block& StatementReader::take_body()
{
    is_body_taken_ = true;
    return statement_.body;
}

bool StatementReader::accept(std::string_view word)
{
    // A quoted text never matches, so "+" in quotes stays a value and is not taken for an
    // operator.
    if (at_end() || statement_.tokens[next_].type == Token::Type::Text ||
        statement_.tokens[next_].text != word)
        return false;
    ++next_;
    return true;
}

void StatementReader::expect(std::string_view word)
{
    if (!accept(word))
        fail("expected " + std::string(word));
}

// Gives the word as written, without looking it up in names_ as operand() does.
std::string StatementReader::name()
{
    if (at_end() || statement_.tokens[next_].type != Token::Type::Name)
        fail("expected a name");
    return statement_.tokens[next_++].text;
}

// "2 + 1, 4 * 3" gives the point 3, 12. A second comma is left unread for the caller or
// expect_end() to deal with.
Value StatementReader::value()
{
    Value first = sum();
    if (!accept(","))
        return first;
    return Vector{as_number(first), as_number(sum())};
}

template <typename T>
T StatementReader::as(const Value& value, const char* description) const
{
    if (!std::holds_alternative<T>(value))
        fail(std::string("expected ") + description);
    return std::get<T>(value);
}

double StatementReader::as_number(const Value& value) const
{
    return as<double>(value, "a number");
}

double StatementReader::number()
{
    return as_number(value());
}

Vector StatementReader::point()
{
    return as<Vector>(value(), "a point");
}

std::string StatementReader::text()
{
    return as<std::string>(value(), "a text");
}

Rgba StatementReader::color()
{
    return as<Rgba>(value(), "a colour");
}

PictureIndex StatementReader::picture()
{
    return as<PictureIndex>(value(), "a picture");
}

// Operands are required to be numbers only once an operator follows, so a lone text, colour or
// picture passes through unchanged. Working from the left makes "10 - 4 - 3" come to 3.
Value StatementReader::sum()
{
    Value result = product();
    while (true) {
        if (accept("+"))
            result = as_number(result) + as_number(product());
        else if (accept("-"))
            result = as_number(result) - as_number(product());
        else
            return result;
    }
}

Value StatementReader::product()
{
    Value result = operand();
    while (true) {
        if (accept("*"))
            result = as_number(result) * as_number(operand());
        else if (accept("/"))
            result = as_number(result) / as_number(operand());
        else
            return result;
    }
}

Value StatementReader::operand()
{
    // The sign applies to the next operand alone, so "-2 * 3" is read as (-2) * 3.
    if (accept("-"))
        return -as_number(operand());
    if (accept("(")) {
        // Calling value() rather than sum() lets a point stand in parentheses.
        Value inner = value();
        expect(")");
        return inner;
    }
    if (at_end())
        fail("expected a value");

    const Token& token = statement_.tokens[next_++];
    switch (token.type) {
    case Token::Type::Number:
        return number_from(token.text);
    case Token::Type::Text:
        return token.text;
    case Token::Type::Color:
        return color_from(token.text);
    case Token::Type::Name:
        // Checked first so that an unknown name is reported with its location, where at() would
        // throw std::out_of_range.
        if (!names_.contains(token.text))
            fail("unknown name " + token.text);
        return names_.at(token.text);
    case Token::Type::Symbol:
        break;
    }
    fail("unexpected " + token.text);
}

double StatementReader::number_from(const std::string& digits) const
{
    const char* const end = digits.data() + digits.size();
    double number = 0;
    const std::from_chars_result result = std::from_chars(digits.data(), end, number);
    // Parsing stops at the first character that doesn't fit, so "1.2.3" ends before the second
    // point and is refused by the comparison with end.
    if (result.ec != std::errc() || result.ptr != end)
        fail(digits + " is no number");
    return number;
}

Rgba StatementReader::color_from(const std::string& digits) const
{
    // Six digits mean an opaque colour: "ff8000" becomes "ff8000ff".
    const std::string rgba = digits.size() == 6 ? digits + "ff" : digits;
    const char* const end = rgba.data() + rgba.size();
    std::uint32_t bits = 0;
    // Eight hex digits always fit in 32 bits, so the end position alone shows whether all were
    // valid.
    if (rgba.size() != 8 || std::from_chars(rgba.data(), end, bits, 16).ptr != end)
        fail('#' + digits + " is no colour");

    // The cast keeps the lowest eight bits after the shift, so "ff8000ff" gives 255, 128, 0, 255.
    const auto byte = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

} // namespace skin_compiler
