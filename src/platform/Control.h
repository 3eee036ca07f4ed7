// The base of every visible control: position, size, caption, colours, font, hint and the
// mouse and keyboard events. Controls are created with their parent and live as members of
// their form.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Font.h"
#include "platform/Types.h"

namespace plat {

class Canvas;

enum class MouseButton { Left, Right, Middle };

struct ShiftState {
    bool Shift = false;
    bool Ctrl = false;
    bool Alt = false;
    bool Left = false;
    bool Right = false;
    bool Middle = false;
    bool Double = false;
};

enum class Align { None, Top, Bottom, Left, Right, Client };

// Virtual key codes of the keys the program reacts to.
namespace keys {
constexpr int Back = 0x08;
constexpr int Tab = 0x09;
constexpr int Return = 0x0D;
constexpr int Escape = 0x1B;
constexpr int Space = 0x20;
constexpr int PageUp = 0x21;
constexpr int PageDown = 0x22;
constexpr int End = 0x23;
constexpr int Home = 0x24;
constexpr int Left = 0x25;
constexpr int Up = 0x26;
constexpr int Right = 0x27;
constexpr int Down = 0x28;
constexpr int Delete = 0x2E;
constexpr int F1 = 0x70;
}  // namespace keys

// Removes the accelerator marks of a caption ("&&" stays as one "&"): the caption as a window
// title or a page of text shows it.
std::string StripAccelerator(const std::string& caption);
// The caption as a window title shows it: without its accelerator mark, and without the mark in
// brackets ("(&A)") that captions in other scripts carry after their text.
std::string TitleText(const std::string& caption);

class Control {
  public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Control* Parent() const { return parent_; }
    void SetName(const std::string& name);
    const std::string& Name() const { return name_; }

    // Caption or text, "&" marking the accelerator letter.
    virtual void SetCaption(const std::string& caption);
    virtual std::string Caption() const;
    // A caption written from the entry of the program's text table with this number, remembered
    // with it: a language pass writes the caption again from that same entry, even where two
    // entries read alike in the language left. CaptionEntry() is 0 once the caption reads
    // otherwise (written since from elsewhere).
    void SetCaptionFromEntry(const std::string& caption, int entry);
    int CaptionEntry() const;

    void SetEnabled(bool enabled);
    bool Enabled() const;
    void SetVisible(bool visible);
    bool Visible() const;  // the control's own flag, whatever its parent shows
    bool Showing() const;  // visible on the screen (it and all its parents visible)
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

    virtual void SetBounds(int left, int top, int width, int height);
    virtual int Left() const;
    virtual int Top() const;
    virtual int Width() const;
    virtual int Height() const;
    void SetLeft(int v) { SetBounds(v, Top(), Width(), Height()); }
    void SetTop(int v) { SetBounds(Left(), v, Width(), Height()); }
    void SetWidth(int v) { SetBounds(Left(), Top(), v, Height()); }
    void SetHeight(int v) { SetBounds(Left(), Top(), Width(), v); }
    Rect BoundsRect() const { return {Left(), Top(), Left() + Width(), Top() + Height()}; }
    virtual int ClientWidth() const { return Width(); }
    virtual int ClientHeight() const { return Height(); }
    void SetAlign(Align a);
    Align GetAlign() const { return align_; }

    void SetColor(Color c);
    Color GetColor() const { return color_; }
    void SetFont(const plat::Font& f);
    const plat::Font& GetFont() const { return font_; }
    // SetFont(f) then SetColor(c), with a single palette change when only colours change (a text
    // that blinks by swapping its colours with its background): each change is passed on and
    // resolved again before the repaint.
    void SetFontAndColor(const plat::Font& f, Color c);
    void SetHint(const std::string& hint);
    const std::string& Hint() const { return hint_; }
    void SetShowHint(bool show) { showHint_ = show; }
    bool ShowHint() const { return showHint_; }
    // 0 the arrow, a plat::Cursor split bar as such, any other value the cross.
    void SetCursor(int cursor);
    int Cursor() const { return cursor_; }
    void SetTabOrder(int) {}

    void BringToFront();
    void SendToBack();
    void SetFocus();
    bool Focused() const;
    void Invalidate();  // repaint soon
    // Repaint soon only the part r of the control (in its own coordinates, clipped to it): what a
    // drawing into its picture changed, so that the rest is neither copied nor composed again.
    void InvalidateRect(const Rect& r);
    void Repaint();  // repaint now

    int Tag = 0;

    std::function<void()> OnClick;
    std::function<void()> OnDblClick;
    std::function<void(MouseButton, ShiftState, int, int)> OnMouseDown;
    std::function<void(MouseButton, ShiftState, int, int)> OnMouseUp;
    std::function<void(ShiftState, int, int)> OnMouseMove;
    std::function<void()> OnMouseEnter;
    std::function<void()> OnMouseLeave;
    std::function<void(int& key, ShiftState)> OnKeyDown;
    std::function<void(int& key, ShiftState)> OnKeyUp;
    std::function<void(char& key)> OnKeyPress;
    std::function<void()> OnEnter;
    std::function<void()> OnExit;
    std::function<void()> OnResize;

    // Simulated user input (tests and programmatic clicks run the same handlers).
    virtual void Click();
    void DblClick();
    void MouseDown(MouseButton b, ShiftState s, int x, int y);
    void MouseMove(ShiftState s, int x, int y);
    void MouseUp(MouseButton b, ShiftState s, int x, int y);
    // A key pressed and released on the control (its virtual key code; a letter or digit as its
    // character), delivered as the window system delivers a key: to the control's handlers, the
    // window's dialog keys and the native control, and on to the parents when unhandled.
    void PressKey(int virtualKey, ShiftState shift = {});

    // Renders the control as it looks now into an image (for checks and screenshots).
    bool Grab(const std::string& pngPath);

    // Platform use.
    struct Impl;
    Impl* impl() const { return impl_.get(); }

  protected:
    // Subclasses create their native widget and pass it in; parent may be null for windows.
    Control(Control* parent, std::unique_ptr<Impl> impl);
    // Runs after the font changed (controls that size themselves to their text fit again).
    virtual void FontChanged() {}
    std::unique_ptr<Impl> impl_;

  private:
    Control* parent_;
    std::string name_;
    std::string hint_;
    bool showHint_ = false;
    Color color_ = colors::BtnFace;
    int cursor_ = 0;
    bool colorApplied_ = false;  // the control paints its own background in color_
    plat::Font font_;
    bool fontApplied_ = false;  // the widget shows font_
    Align align_ = Align::None;
    int captionEntry_ = 0;
    std::string captionFromEntry_;
};

// Some controls are drawn by a shorter way than the toolkit's own, to the same pixels: the frame
// of a group box, the outline of a shape and of the status bar's panels. On, they are drawn the
// toolkit's way (to compare the two).
void DrawControlsTheToolkitsWay(bool on);

}  // namespace plat
