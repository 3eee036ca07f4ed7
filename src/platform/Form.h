// A top-level window. Every window of the program is a Form subclass created once at start
// and shown and hidden afterwards.
#pragma once

#include <functional>
#include <string>

#include "platform/Control.h"

namespace plat {

enum class BorderStyle { None, Single, Sizeable, Dialog, ToolWindow, SizeToolWin };
enum class FormPosition { Designed, ScreenCenter, DesktopCenter, MainFormCenter, OwnerFormCenter };
enum class CloseAction { None, Hide, Free, Minimize };

// Modal results of buttons and forms.
namespace mr {
constexpr int None = 0;
constexpr int Ok = 1;
constexpr int Cancel = 2;
constexpr int Abort = 3;
constexpr int Retry = 4;
constexpr int Ignore = 5;
constexpr int Yes = 6;
constexpr int No = 7;
}  // namespace mr

class Form : public Control {
  public:
    Form();
    ~Form() override;

    void SetCaption(const std::string& caption) override;
    std::string Caption() const override;

    // Position and size of the whole window, frame included.
    void SetBounds(int left, int top, int width, int height) override;
    int Left() const override;
    int Top() const override;
    int Width() const override;
    int Height() const override;
    int ClientWidth() const override;
    int ClientHeight() const override;
    void SetClientWidth(int w);
    void SetClientHeight(int h);
    void SetClientSize(int w, int h);
    // Size limits of the window (0 = none).
    void SetConstraints(int minWidth, int minHeight, int maxWidth, int maxHeight);
    int MinWidth() const { return minW_; }
    int MinHeight() const { return minH_; }
    int MaxWidth() const { return maxW_; }
    int MaxHeight() const { return maxH_; }
    // Fixes the width or height at its current value (minimum = maximum).
    void FixWidth() { SetConstraints(Width(), minH_, Width(), maxH_); }
    void FixHeight() { SetConstraints(minW_, Height(), maxW_, Height()); }

    void SetBorderStyle(BorderStyle b);
    BorderStyle GetBorderStyle() const { return border_; }
    void SetStayOnTop(bool on);
    bool StayOnTop() const { return stayOnTop_; }
    void SetPosition(FormPosition p) { position_ = p; }
    void SetSystemMenu(bool on);
    void SetKeyPreview(bool on) { keyPreview_ = on; }

    // Shows without waiting (brings to front when already shown).
    void ShowForm();
    void Close();
    // Shows modally: returns when ModalResult becomes non-zero or the form closes.
    int ShowModal();
    void SetModalResult(int r);
    int ModalResult() const { return modalResult_; }
    bool Modal() const { return modal_; }
    // Ends every modal showing as if cancelled, without asking the forms (their ShowModal returns
    // Cancel once the loops inside them have ended).
    static void CancelModalLoops();

    // Escape closes every window but the main one (whose close asks before the program ends);
    // a modal dialog returns Cancel. A control that takes the key itself, the window's own key
    // handler and its cancel button come first.
    //
    // A key pressed as a person presses it: it goes to the control that has the window's
    // keyboard focus (the first one in the tab order while none has it), and from there to the
    // window when the control leaves it.
    void PressKeyAtFocus(int virtualKey, ShiftState shift = {});

    // Centres on the desktop.
    void CenterOnScreen();

    // Events.
    std::function<void()> OnShow;
    std::function<void()> OnHide;
    std::function<void(bool& canClose)> OnCloseQuery;
    std::function<void(CloseAction& action)> OnClose;
    std::function<void()> OnActivate;

    // Called once by the application right after construction (the creation handler).
    virtual void FormCreate() {}

    // Platform use: the window closed by the user or Close.
    bool HandleCloseRequest();

  private:
    BorderStyle border_ = BorderStyle::Sizeable;
    FormPosition position_ = FormPosition::Designed;
    bool stayOnTop_ = false;
    bool keyPreview_ = false;
    bool modal_ = false;
    int modalResult_ = 0;
    int minW_ = 0, minH_ = 0, maxW_ = 0, maxH_ = 0;
    bool shownOnce_ = false;
};

}  // namespace plat
