#include "shell/ConversionProgressView.h"

#include "export/ListConversion.h"
#include "shell/TForm1.h"
#include "shell/TProgressView.h"

namespace {

// The progress window stands this far right of and below the main window's corner.
constexpr int ProgressOffset = 200;

// Holds no state: a progress window that is gone shows nothing. The window is made when a
// conversion begins; a step or an end without one shown has nothing to show.
class Conversion_Progress_View : public Conversion_Progress {
  public:
    void Begin(const std::string& label, const std::string& breakCaption, int count) override {
        if (!ProgressView) return;
        ProgressView->BreakBut.SetCaption(breakCaption);
        ProgressView->BreakBut.Show();
        if (Form1)
            ProgressView->SetBounds(Form1->Left() + ProgressOffset, Form1->Top() + ProgressOffset,
                                    ProgressView->Width(), ProgressView->Height());
        ProgressView->ProgLabel.SetCaption(label);
        ProgressView->Bar.SetRange(0, count);
        ProgressView->ShowForm();
        ProgressView->Bar.SetPosition(0);
    }
    void Step(int done) override {
        TProgressView* view = ProgressView.existing();
        if (!view) return;
        view->Bar.SetPosition(done);
        view->Bar.Repaint();
    }
    void Close() override {
        TProgressView* view = ProgressView.existing();
        if (!view) return;
        view->BreakBut.Hide();
        view->Close();
    }
};

}  // namespace

void Install_Conversion_Progress_View() {
    static Conversion_Progress_View view;
    Install_Conversion_Progress(&view);
}
