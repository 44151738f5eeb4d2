/*
 * Recursive-descent parsing turns a text into a tree of JsonValue in one pass, with no separate
 * list of tokens. Every step shares the cursor at_, which only moves forward and also gives the
 * offset in an error. value() looks at the first character after the blanks to choose what to
 * read, and calls itself for the elements of arrays and objects. The finished tree owns its
 * strings, so it can outlive the text it came from.
 */
#pragma once
// A strict reader of JSON text, for tests that parse back what the program hands out: the
// grammar of RFC 8259 and nothing more (no trailing comma, no comment, no control character in a
// string, nothing after the value). A text that breaks it throws std::runtime_error with the
// offset where it broke.
#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The kind tells which one of the fields below holds the value; the others keep their defaults.
struct JsonValue {
    enum class Kind { Null, Boolean, Number, String, Array, Object } kind = Kind::Null;
    bool boolean = false;
    double number = 0;
    std::string string;
    std::vector<JsonValue> array;
    // A repeated name is kept, not merged: {"a":1,"a":2} gives two members, and looking up "a"
    // finds the first, 1.
    std::vector<std::pair<std::string, JsonValue>> members;  // in their order

    // The member of that name; throws when there is none.
    const JsonValue& operator[](std::string_view name) const {
        for (const auto& [key, value] : members)
            if (key == name) return value;
        // A value that is not an object has no members, so looking up a name in it ends here too.
        throw std::runtime_error("no member " + std::string(name));
    }
    // An index past the end, or any index into a value that is not an array, makes at() throw
    // std::out_of_range.
    const JsonValue& operator[](std::size_t i) const { return array.at(i); }
    bool has(std::string_view name) const {
        for (const auto& member : members)
            if (member.first == name) return true;
        return false;
    }
};

// The reader holds only a view, so the text must stay alive until parse returns.
class JsonReader {
public:
    static JsonValue parse(std::string_view text) {
        JsonReader reader(text);
        JsonValue value = reader.value();
        // Blanks after the value are allowed, so they are passed over before the end is checked.
        reader.blanks();
        if (reader.at_ != text.size()) reader.fail("text after the value");
        return value;
    }

private:
    explicit JsonReader(std::string_view text) : text_(text) {}

    [[noreturn]] void fail(const char* what) const {
        throw std::runtime_error(std::string(what) + " at offset " + std::to_string(at_));
    }
    void blanks() {
        while (at_ < text_.size() &&
               (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
            ++at_;
    }
    // Skips blanks before it looks, so it serves between tokens only; string() and number() index
    // text_ directly, since a blank counts there.
    char peek() {
        blanks();
        if (at_ == text_.size()) fail("unexpected end");
        return text_[at_];
    }
    void expect(char c) {
        if (peek() != c) fail("unexpected character");
        ++at_;
    }
    // Near the end substr returns fewer characters, so a cut-off "tru" compares unequal instead of
    // reading past the text.
    void word(std::string_view w) {
        if (text_.substr(at_, w.size()) != w) fail("unknown word");
        at_ += w.size();
    }

    // Each nested array or object takes one more call of this method, so the depth of the text
    // becomes depth on the stack.
    JsonValue value() {
        JsonValue v;
        const char c = peek();
        if (c == '{') {
            v.kind = JsonValue::Kind::Object;
            ++at_;
            // The empty object is settled before the loop; inside it a name must follow, which is
            // how {"a":1,} is refused after its comma.
            if (peek() == '}') {
                ++at_;
                return v;
            }
            for (;;) {
                if (peek() != '"') fail("a member's name must be a string");
                std::string name = string();
                expect(':');
                v.members.emplace_back(std::move(name), value());
                if (peek() == ',') {
                    ++at_;
                    continue;
                }
                expect('}');
                return v;
            }
        }
        if (c == '[') {
            v.kind = JsonValue::Kind::Array;
            ++at_;
            if (peek() == ']') {
                ++at_;
                return v;
            }
            for (;;) {
                // In [1,] this call meets the bracket, takes it for the start of a number and
                // fails there for want of a digit.
                v.array.push_back(value());
                if (peek() == ',') {
                    ++at_;
                    continue;
                }
                expect(']');
                return v;
            }
        }
        if (c == '"') {
            v.kind = JsonValue::Kind::String;
            v.string = string();
        } else if (c == 't' || c == 'f') {
            v.kind = JsonValue::Kind::Boolean;
            v.boolean = c == 't';
            word(c == 't' ? "true" : "false");
        } else if (c == 'n') {
            // No kind is set, because a new JsonValue is already Null.
            word("null");
        } else {
            // Any other character lands here, and number() refuses what does not begin with a
            // minus or a digit.
            v.kind = JsonValue::Kind::Number;
            v.number = number();
        }
        return v;
    }

    double number() {
        const std::size_t start = at_;
        auto digits = [&] {
            const std::size_t from = at_;
            while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
            if (at_ == from) fail("a digit expected");
        };
        if (text_[at_] == '-') ++at_;
        // A leading zero stands alone: of 012 only the 0 is taken, and the caller then fails on
        // the 1.
        if (at_ < text_.size() && text_[at_] == '0')
            ++at_;
        else
            digits();
        if (at_ < text_.size() && text_[at_] == '.') {
            ++at_;
            digits();
        }
        if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
            ++at_;
            if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
            digits();
        }
        // The grammar is checked by hand first because stod takes more than JSON does, such as
        // hexadecimal, "inf" and leading blanks.
        return std::stod(std::string(text_.substr(start, at_ - start)));
    }

    std::string string() {
        ++at_;  // the opening quote
        std::string s;
        for (;;) {
            if (at_ == text_.size()) fail("a string without its end");
            const char c = text_[at_++];
            if (c == '"') return s;
            // The cast matters where char is signed: bytes of UTF-8 text from 0x80 up would be
            // negative and look like control characters.
            if (static_cast<unsigned char>(c) < 0x20) fail("a control character in a string");
            if (c != '\\') {
                s += c;
                continue;
            }
            if (at_ == text_.size()) fail("a string without its end");
            const char e = text_[at_++];
            switch (e) {
            case '"':
            case '\\':
            case '/': s += e; break;
            case 'b': s += '\b'; break;
            case 'f': s += '\f'; break;
            case 'n': s += '\n'; break;
            case 'r': s += '\r'; break;
            case 't': s += '\t'; break;
            case 'u': s += codePoint(); break;
            default: fail("an unknown escape");
            }
        }
    }

    // Four hex digits, written as UTF-8 (surrogate pairs are not needed by these tests: refused).
    std::string codePoint() {
        if (at_ + 4 > text_.size()) fail("a short \\u escape");
        unsigned code = 0;
        for (int i = 0; i < 4; ++i) {
            const char h = text_[at_++];
            // Each digit moves the earlier ones up four bits, so 00e9 builds 0, 0, 0xe, 0xe9.
            code <<= 4;
            if (h >= '0' && h <= '9')
                code |= h - '0';
            else if (h >= 'a' && h <= 'f')
                code |= h - 'a' + 10;
            else if (h >= 'A' && h <= 'F')
                code |= h - 'A' + 10;
            else
                fail("not a hex digit");
        }
        if (code >= 0xd800 && code < 0xe000) fail("a surrogate");
        std::string s;
        if (code < 0x80) {
            s += static_cast<char>(code);
        } else if (code < 0x800) {
            // Two bytes, with the top five bits in the first: 0xe9 becomes 0xc3 0xa9.
            s += static_cast<char>(0xc0 | (code >> 6));
            s += static_cast<char>(0x80 | (code & 0x3f));
        } else {
            // Three bytes carrying four, six and six bits: 0x20ac becomes 0xe2 0x82 0xac.
            s += static_cast<char>(0xe0 | (code >> 12));
            s += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
            s += static_cast<char>(0x80 | (code & 0x3f));
        }
        return s;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};
