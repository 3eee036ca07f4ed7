// The standard controls the windows are made of.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Control.h"

namespace plat {

enum class Alignment { Left, Right, Center };

class Button : public Control {
  public:
    explicit Button(Control* parent, const std::string& caption = "");
    void SetCaption(const std::string& caption) override;
    std::string Caption() const override;
    // A non-zero modal result closes a modally shown form with that result.
    int ModalResult = 0;
    // Enter anywhere on the window clicks its visible, enabled default button (a button that
    // has the focus takes Enter itself); Escape clicks its cancel button.
    void SetDefault(bool on);
    bool Default() const;
    void SetCancel(bool on);
    bool Cancel() const;
    void Click() override;
};

// The buttons on a window and on every control inside it.
std::vector<Button*> Buttons_On(const Control& window);

class Label : public Control {
  public:
    explicit Label(Control* parent, const std::string& caption = "");
    void SetCaption(const std::string& caption) override;
    std::string Caption() const override;
    // The caption as set, without a copy (read-outs compare it with every sample).
    const std::string& Caption_Held() const;
    // With auto size on (the default), the size follows the text in the label's font whatever
    // the bounds set: the width and height of the text (the height of the wrapped text at the
    // set width when words wrap). A right-aligned label keeps its right edge, others their left.
    void SetAutoSize(bool on);
    bool AutoSize() const { return autoSize_; }
    void SetBounds(int left, int top, int width, int height) override;
    void SetAlignment(Alignment a);
    // SetAlignment(a) and then SetBounds(...): the same label, without first fitting the text to
    // the alignment it had (the bounds replace where that fit puts it).
    void Place(Alignment a, int left, int top, int width, int height);
    void SetTransparent(bool on);
    void SetWordWrap(bool on);
    void SetLayoutCentre(bool on);
    // For a label with a background of its own that keeps changing between two looks (a text
    // that blinks): the picture of each is kept and painted again instead of the text.
    void KeepPictures();

  protected:
    void FontChanged() override { Fit(); }

  private:
    void Show_Caption(const std::string& caption);
    void Fit();
    std::size_t fittedFont_ = 0;  // the hash of the font the size was last fitted for
    // The widget's count of font changes when the font was last looked at; none before the first
    // fit.
    std::uint64_t fontChangesSeen_ = ~std::uint64_t{0};
    // The text's extent last measured, and what it was measured for (a wrapping width of 0: no
    // wrapping).
    struct Measure {
        bool Valid = false;
        std::size_t Font = 0;
        int WrapWidth = 0;
        std::string Caption;
        int Width = 0, Height = 0;
    } measure_;
    bool autoSize_ = true;
    bool wordWrap_ = false;
    Alignment alignment_ = Alignment::Left;
};

class PanelBackdrop;

class Panel : public Control {
  public:
    explicit Panel(Control* parent, const std::string& caption = "");
    ~Panel() override;
    void SetCaption(const std::string& caption) override;
    std::string Caption() const override;
    // The caption as set, without a copy (read-outs compare it with every sample).
    const std::string& Caption_Held() const;
    void SetAlignment(Alignment a);
    // Where the caption stands in the panel, as the drawing places it (the toolkit's flags).
    int CaptionPlacement() const { return textAlign_; }
    void SetBevel(bool raised);
    // A panel without a background of its own, with nothing but its parent under it, that takes
    // a new text often: it keeps what its parent paints under it and paints that itself, so that
    // a new text does not have the parent paint again.
    void KeepBackdrop();
    // A caption wider than the panel is shown with its middle left out ("/data/.../REC.VLT"), so
    // that a long path keeps its start and its file name; Caption() still gives it whole.
    void SetShortenInMiddle(bool on);
    // The caption as the panel draws it.
    std::string ShownCaption() const;

  private:
    void Schedule_Frame();
    void Paint_Frame();
    bool shortenInMiddle_ = false;
    PanelBackdrop* backdrop_ = nullptr;  // owned by the widget
    Color framed_ = colors::None;        // the colour the last frame painted
    int frameTimer_ = 0;                 // the widget's timer of the frame due; 0 when none is
    int textAlign_;                      // the caption's Qt alignment
    bool raised_ = true;
};

class GroupBox : public Control {
  public:
    explicit GroupBox(Control* parent, const std::string& caption = "");
    void SetCaption(const std::string& caption) override;
    std::string Caption() const override;
    // The area inside the frame's lines, below the title (in the box's coordinates): a caption
    // placed above it stands on the frame.
    Rect Inside() const;
};

// What a check box and a radio button share: a caption beside a mark that a click sets.
class CheckMark : public Control {
  public:
    void SetCaption(const std::string& caption) override;
    std::string Caption() const override;
    bool Checked() const;

  protected:
    // Runs OnClick on a click of the native button, and shows the caption.
    CheckMark(Control* parent, std::unique_ptr<Impl> impl, const std::string& caption);
};

class CheckBox : public CheckMark {
  public:
    explicit CheckBox(Control* parent, const std::string& caption = "");
    // Setting the state in code runs OnClick, as a click does.
    void SetChecked(bool on);
    void Click() override;
};

class RadioButton : public CheckMark {
  public:
    explicit RadioButton(Control* parent, const std::string& caption = "");
    // Checking in code runs OnClick and unchecks the siblings of the same parent.
    void SetChecked(bool on);
    void Click() override;
};

class Edit : public Control {
  public:
    explicit Edit(Control* parent, const std::string& text = "");
    void SetText(const std::string& text);  // runs OnChange
    std::string Text() const;
    void SetCaption(const std::string& caption) override { SetText(caption); }
    std::string Caption() const override { return Text(); }
    void SetReadOnly(bool on);
    void SetPasswordChar(char c);
    void SetMaxLength(int n);
    std::function<void()> OnChange;
};

// Leaving the edit and Return (character 13) in it both run apply; the key goes on to the edit.
void On_Leave_Or_Return(Edit& e, std::function<void()> apply);

class ComboBox : public Control {
  public:
    explicit ComboBox(Control* parent);
    void SetItems(const std::vector<std::string>& items);
    std::vector<std::string> Items() const;
    void AddItem(const std::string& item);
    void ClearItems();
    int ItemCount() const;
    std::string Item(int index) const;
    void SetItem(int index, const std::string& text);
    // Setting the index in code runs no handler.
    void SetItemIndex(int index);
    int ItemIndex() const;
    std::string Text() const;
    void SetText(const std::string& text);
    // Drop-down list only (no free text) or editable.
    void SetEditable(bool on);
    // Opens or closes the list, as its arrow does.
    void SetDroppedDown(bool on);
    bool DroppedDown() const;
    // Whether the list shows its entries in the face the drop-down shows its own text in.
    bool ListInOwnFace() const;
    std::function<void()> OnChange;
};

class ListBox : public Control {
  public:
    explicit ListBox(Control* parent);
    void SetItems(const std::vector<std::string>& items);
    std::vector<std::string> Items() const;
    void AddItem(const std::string& item);
    void ClearItems();
    int ItemCount() const;
    std::string Item(int index) const;
    void SetItemIndex(int index);  // runs no handler
    int ItemIndex() const;
    void SetMultiSelect(bool on);
    bool Selected(int index) const;
    void SetSelected(int index, bool on);
};

// A multi-line text view (also used for rich-text pages).
class Memo : public Control {
  public:
    explicit Memo(Control* parent);
    void Clear();
    void AddLine(const std::string& line);
    std::vector<std::string> Lines() const;
    int LineCount() const;
    void SetText(const std::string& text);
    // A text written only once someone shows or reads it: a list refilled with every sample
    // while it is hidden is then not even written (the source must own what it writes from).
    void SetTextSource(std::function<std::string()> source);
    std::string Text() const;
    void SetReadOnly(bool on);
    void SetWordWrap(bool on);
    void SetHtml(const std::string& html);  // formatted text (rich-text views)
    std::function<void()> OnChange;

  private:
    bool Holds_Back() const;
    void Apply_Pending();
    std::function<std::string()> pending_;  // the text set while hidden, shown when the memo is
};

class ProgressBar : public Control {
  public:
    explicit ProgressBar(Control* parent);
    void SetRange(int min, int max);
    void SetPosition(int pos);
    int Position() const;
    int Min() const;
    int Max() const;
};

// A picture shown on a window. Its bitmap is shared so that a drawing thread keeps it alive.
class Image : public Control {
  public:
    explicit Image(Control* parent);
    BitmapPtr Picture() const { return picture_; }
    void SetPicture(BitmapPtr b);
    plat::Canvas& Canvas() { return picture_->Canvas(); }
    void SetStretch(bool on) { stretch_ = on; }
    bool Stretch() const { return stretch_; }
    void SetTransparent(bool) {}

  private:
    BitmapPtr picture_;
    bool stretch_ = false;
};

// A control drawn by its OnPaint handler into the canvas.
class PaintBox : public Control {
  public:
    explicit PaintBox(Control* parent);
    plat::Canvas& Canvas();
    std::function<void()> OnPaint;
    // A box whose OnPaint always covers its whole area (or leaves the previous picture) hides what
    // lies beneath: painting it then costs no repaint of its parent.
    void SetOpaque(bool opaque);
    // Platform use: runs OnPaint into the backing image.
    void PaintNow();
    const Image32& Backing() const { return backing_; }
    // For OnPaint: shows the area of the picture, from the box's top left. A paint on the screen
    // draws it there straight from the picture; other paints (in code, for a grab), a picture
    // that does not cover the box, or drawing on the canvas after it copy it into the backing
    // image. A picture that its thread is drawing (locked) leaves the previous one shown.
    void Show_Picture(const BitmapPtr& picture, const Rect& area);

  private:
    void Keep_Picture();
    Image32 backing_;
    plat::Canvas canvas_;
    bool screenPaint_ = false;  // OnPaint runs for a paint on the screen
    // The picture the screen paint draws straight, locked until it is drawn.
    BitmapPtr shown_;
    Rect shownArea_;
    bool missed_ = false;  // the picture was locked: the screen paint leaves the box as it was
};

}  // namespace plat
