#include "shell/MessageText.h"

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

void Centre_On_Main_Window(int width, int height, int& left, int& top) {
    if (!Form1) return;
    left = Form1->Left() + (Form1->Width() - width) / 2;
    top = Form1->Top() + (Form1->Height() - height) / 2;
}
