#include "console/line_editor.h"

LineEdit LineEditor::apply(int key, std::size_t& removed) {
    removed = 0;
    switch (key) {
    case 3: return LineEdit::Interrupt;
    case 8:
    case 127:
        if (text_.empty()) return LineEdit::Ignored;
        text_.pop_back();
        removed = 1;
        return LineEdit::Removed;
    case 27:
        if (text_.empty()) return LineEdit::Ignored;
        removed = text_.size();
        text_.clear();
        return LineEdit::Removed;
    case 13:  // a line end that ends nothing: the CR of a CR LF script
        return LineEdit::Ignored;
    default:
        // Other control characters are kept: they end a number's token where they stand.
        if (key < 0 || key > 255 || text_.size() >= LINE_LENGTH) return LineEdit::Ignored;
        text_ += static_cast<char>(key);
        return LineEdit::Kept;
    }
}
