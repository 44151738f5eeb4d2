/*
 * Builds JSON in one string as the calls arrive. Two pieces of state place the commas: a stack
 * with one first-member flag for each open level, and a flag that is set between a key and its
 * value. Keys, values and opening brackets go through beforeValue before they append their own
 * text.
 */
#include "console/run/json_text.h"

#include <charconv>
#include <string>

namespace {

constexpr char HEX_DIGITS[] = "0123456789abcdef";

// Appends `text` quoted and escaped to `out`, in runs of the bytes that need no escape.
void appendString(std::string& out, std::string_view text) {
    out += '"';
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Unsigned, so that bytes from 0x80 up don't compare as negative and get escaped as
        // controls.
        const auto byte = static_cast<unsigned char>(text[i]);
        const bool quoteOrBackslash = byte == '"' || byte == '\\';
        if (!quoteOrBackslash && byte >= 0x20 && byte != 0x7f) continue;
        // For a"b, this copies a at i = 1, the escaped quote follows, and the append after the
        // loop copies b from run = 2.
        out.append(text, run, i - run);
        run = i + 1;
        if (quoteOrBackslash) {
            out += '\\';
            out += text[i];
        } else {
            const char escape[] = {'\\', 'u', '0', '0', HEX_DIGITS[byte >> 4], HEX_DIGITS[byte & 0xf]};
            out.append(escape, sizeof escape);
        }
    }
    out.append(text, run);
    out += '"';
}

}  // namespace

std::string jsonString(std::string_view text) {
    std::string quoted;
    appendString(quoted, text);
    return quoted;
}

void JsonText::beforeValue() {
    // The key already placed any comma, so its value adds none.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!firstInLevel_.empty()) {
        if (!firstInLevel_.back()) text_ += ',';
        firstInLevel_.back() = false;
    }
}

void JsonText::open(char bracket) {
    beforeValue();
    text_ += bracket;
    // Pushed after beforeValue, which has to update the enclosing level's flag, not the new one's.
    firstInLevel_.push_back(true);
}

void JsonText::close(char bracket) {
    text_ += bracket;
    if (!firstInLevel_.empty()) firstInLevel_.pop_back();
}

JsonText& JsonText::beginObject() {
    open('{');
    return *this;
}

JsonText& JsonText::endObject() {
    close('}');
    return *this;
}

JsonText& JsonText::beginArray() {
    open('[');
    return *this;
}

JsonText& JsonText::endArray() {
    close(']');
    return *this;
}

JsonText& JsonText::key(std::string_view name) {
    beforeValue();
    appendString(text_, name);
    text_ += ':';
    afterKey_ = true;
    return *this;
}

JsonText& JsonText::string(std::string_view text) {
    beforeValue();
    appendString(text_, text);
    return *this;
}

JsonText& JsonText::number(long long value) {
    beforeValue();
    // Room enough for a 64-bit value: at most 20 characters with the sign.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text_.append(digits, end);
    return *this;
}

JsonText& JsonText::boolean(bool value) {
    beforeValue();
    text_ += value ? "true" : "false";
    return *this;
}

JsonText& JsonText::json(std::string_view text) {
    beforeValue();
    text_ += text;
    return *this;
}
