#include "tools/skin_compiler/source.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <utility>

namespace skin_compiler {

namespace {

bool is_name_character(unsigned char character)
{
    return std::isalnum(character) || character == '_';
}

bool is_number_character(unsigned char character)
{
    return std::isdigit(character) || character == '.';
}

class Parser {
public:
    Parser(std::string_view text, const std::string& file)
        : text_(text)
        , where_{file, 1}
    {
    }

    Block parse()
    {
        Block block = read_block();
        if (!text_.empty())
            throw SourceError(where_, "this brace closes nothing");
        return block;
    }

private:
    // Stops before a closing brace or at the end of the text.
    Block read_block()
    {
        Block block;
        for (skip_blanks(); !text_.empty() && !text_.starts_with('}'); skip_blanks()) {
            if (take('\n'))
                ++where_.line;
            else if (!take(';'))
                block.push_back(read_statement());
        }
        return block;
    }

    Statement read_statement()
    {
        Statement statement{where_, {}, {}};
        for (; !text_.empty() && !is_at_one_of("\n;{}"); skip_blanks())
            statement.tokens.push_back(read_token());

        if (take('{')) {
            statement.body = read_block();
            if (!take('}'))
                throw SourceError(statement.where, "this brace is never closed");
        }
        return statement;
    }

    Token read_token()
    {
        if (take('"')) {
            std::string text = take_while([](char next) { return next != '"' && next != '\n'; });
            if (!take('"'))
                throw SourceError(where_, "this text is never closed");
            return {Token::Type::Text, std::move(text)};
        }
        if (take('#'))
            return {Token::Type::Color, take_while(is_name_character)};
        if (is_number_character(text_.front()))
            return {Token::Type::Number, take_while(is_number_character)};
        if (is_name_character(text_.front()))
            return {Token::Type::Name, take_while(is_name_character)};
        if (!is_at_one_of("=:,+-*/()"))
            throw SourceError(where_, "unexpected character");
        return {Token::Type::Symbol, take_characters(1)};
    }

    void skip_blanks()
    {
        while (is_at_one_of(" \t\r"))
            text_.remove_prefix(1);
        if (text_.starts_with("//"))
            take_while([](char next) { return next != '\n'; });
    }

    bool is_at_one_of(std::string_view characters) const
    {
        return !text_.empty() && characters.find(text_.front()) != std::string_view::npos;
    }

    bool take(char character)
    {
        const bool found = text_.starts_with(character);
        text_.remove_prefix(found ? 1 : 0);
        return found;
    }

    std::string take_characters(std::size_t count)
    {
        std::string taken(text_.substr(0, count));
        text_.remove_prefix(count);
        return taken;
    }

    template <typename Predicate>
    std::string take_while(Predicate belongs)
    {
        return take_characters(std::ranges::find_if_not(text_, belongs) - text_.begin());
    }

    std::string_view text_;
    Location where_;
};

} // namespace

SourceError::SourceError(const Location& where, const std::string& complaint)
    : std::runtime_error(where.file + ':' + std::to_string(where.line) + ": " + complaint)
{
}

Block parse_source(std::string_view text, const std::string& file)
{
    return Parser(text, file).parse();
}

Block read_sources(const std::vector<std::filesystem::path>& files)
{
    Block all;
    for (const std::filesystem::path& file : files) {
        std::ifstream stream(file);
        if (!stream)
            throw std::runtime_error("cannot read " + file.string());

        const std::string text(std::istreambuf_iterator<char>(stream), {});
        std::ranges::move(parse_source(text, file.string()), std::back_inserter(all));
    }
    return all;
}

} // namespace skin_compiler
