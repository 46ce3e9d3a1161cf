#pragma once

// A skin source as a tree of statements, before anything is known of what they mean.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace skin_compiler {

struct Location {
    std::string file;
    int line = 0;
};

// A mistake in a source. Its text begins with the file and the line.
class SourceError : public std::runtime_error {
public:
    SourceError(const Location& where, const std::string& complaint);
};

struct Token {
    enum class Type { Name, Number, Text, Color, Symbol };

    Type type;
    std::string text; // without the quotes of a text or the "#" of a colour
};

// The tokens up to the end of a line, a ";" or a brace, and the statements in the braces.
struct Statement {
    Location where;
    std::vector<Token> tokens;
    std::vector<Statement> body;
};

using Block = std::vector<Statement>;

// `file` is the name that errors give.
Block parse_source(std::string_view text, const std::string& file);

// The statements of the files, one after the other.
Block read_sources(const std::vector<std::filesystem::path>& files);

} // namespace skin_compiler
