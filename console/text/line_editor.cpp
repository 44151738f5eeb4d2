#include "console/text/line_editor.h"

#include "console/codes/keys.h"

LineEdit LineEditor::apply(int key, std::size_t& removed) {
    removed = 0;
    switch (key) {
    case KEY_CTRL_C: return LineEdit::Interrupt;
    case KEY_BACKSPACE:
    case KEY_DELETE:
        if (text_.empty()) return LineEdit::Ignored;
        text_.pop_back();
        removed = 1;
        return LineEdit::Removed;
    case KEY_ESC:
        if (text_.empty()) return LineEdit::Ignored;
        removed = text_.size();
        text_.clear();
        return LineEdit::Removed;
    case KEY_CR:  // a line end that ends nothing: the CR of a CR LF script
        return LineEdit::Ignored;
    default:
        // Other control characters are kept: they end a number's token where they stand.
        if (key < 0 || key >= KEY_SPECIAL || text_.size() >= LINE_LENGTH) return LineEdit::Ignored;
        text_ += static_cast<char>(key);
        return LineEdit::Kept;
    }
}
