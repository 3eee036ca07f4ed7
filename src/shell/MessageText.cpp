#include "shell/MessageText.h"

#include <algorithm>

#include "platform/Controls.h"
#include "shell/TForm1.h"

bool Split_Message_Text(const std::string& text, MessageParts& parts) {
    const auto first = text.find('|');
    if (first == std::string::npos || first == 0) return false;
    const auto second = text.find('|', first + 1);
    if (second == std::string::npos || second == first + 1) return false;
    if (second + 1 >= text.size()) return false;
    parts.First = text.substr(0, first);
    parts.Second = text.substr(first + 1, second - first - 1);
    parts.Caption = text.substr(second + 1);
    return true;
}

std::string Shown_Name(const std::string& name) {
    std::string shown;
    for (char c : name) shown += c == '|' ? std::string("\u00A6") : std::string(1, c);
    return shown;
}

std::string Message_With_Second_Line(const std::string& text, const std::string& second) {
    const std::size_t a = text.find('|');
    const std::size_t b = a == std::string::npos ? a : text.find('|', a + 1);
    if (b == std::string::npos || second.empty()) return text;
    return text.substr(0, a + 1) + second + text.substr(b);
}

std::string Message_With_Name(const std::string& format, const std::string& name) {
    const std::string shown = Shown_Name(name);
    std::string out;
    bool filled = false;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size()) {
            const char next = format[++i];
            if (next == '%') {
                out += '%';
            } else if (next == 's' && !filled) {
                out += shown;
                filled = true;
            } else {
                out += '%';
                out += next;
            }
            continue;
        }
        out += format[i];
    }
    return out;
}

int Apply_Message_Text(plat::Form& box, plat::Label& first, plat::Label& second, const std::string& text) {
    MessageParts parts;
    if (!Split_Message_Text(text, parts)) return -1;
    first.SetCaption(parts.First);
    second.SetCaption(parts.Second);
    box.SetCaption(parts.Caption);
    return std::max(first.Width(), second.Width());
}

void Centre_On_Main_Window(plat::Form& box) {
    if (Form1) Centre_On(box, *Form1);
}

void Centre_On(plat::Form& box, const plat::Form& over) {
    box.SetBounds(over.Left() + (over.Width() - box.Width()) / 2,
                  over.Top() + (over.Height() - box.Height()) / 2, box.Width(), box.Height());
}
