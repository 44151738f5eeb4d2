#include "console/run/json_text.h"

#include <string>

namespace {

constexpr char HEX_DIGITS[] = "0123456789abcdef";

}  // namespace

std::string jsonString(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (byte < 0x20 || byte == 0x7f) {
            quoted += "\\u00";
            quoted += HEX_DIGITS[byte >> 4];
            quoted += HEX_DIGITS[byte & 0xf];
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

void JsonText::beforeValue() {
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
    text_ += jsonString(name);
    text_ += ':';
    afterKey_ = true;
    return *this;
}

JsonText& JsonText::string(std::string_view text) {
    beforeValue();
    text_ += jsonString(text);
    return *this;
}

JsonText& JsonText::number(long long value) {
    beforeValue();
    text_ += std::to_string(value);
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
