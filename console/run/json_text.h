#pragma once
// A JSON text written piece by piece, for handing plain data to a reader that parses it as JSON
// (never as code): objects, arrays, strings, integers and booleans. A comma goes between the
// members of an object or array by itself; the caller opens and closes them in pairs.
#include <string>
#include <string_view>
#include <vector>

class JsonText {
public:
    JsonText& beginObject();
    JsonText& endObject();
    JsonText& beginArray();
    JsonText& endArray();
    // The name of the object's next member; its value follows.
    JsonText& key(std::string_view name);
    JsonText& string(std::string_view text);
    JsonText& number(long long value);
    JsonText& boolean(bool value);
    // A value that is JSON text already, written as it stands.
    JsonText& json(std::string_view text);

    const std::string& text() const { return text_; }

private:
    void beforeValue();
    void open(char bracket);
    void close(char bracket);

    std::string text_;
    std::vector<bool> firstInLevel_;  // whether the open object or array has no member yet
    bool afterKey_ = false;
};

// `text` as a JSON string, quotes included: the quote, the backslash and every control
// character escaped (the controls and DEL as \u00XX), other bytes as they stand.
std::string jsonString(std::string_view text);
