// A window first shown long after it was made (the message loop has turned in between, and its
// faces and colours were changed while it was hidden) draws and answers exactly as the same window
// built on the screen, where each control is shown, and made ready to draw, as it is made.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "platform/Application.h"
#include "platform/Bitmap.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Snapshot.h"
#include "platform/Timer.h"

namespace {

plat::Font Face(const char* name, int pixels, plat::Color colour) {
    plat::Font f;
    f.Name = name;
    f.Height = -pixels;
    f.Color = colour;
    return f;
}

void Turn_Loop() {
    for (int i = 0; i < 5; ++i) plat::Application::Instance().ProcessMessages();
}

// Every kind of control the windows made at start are built of.
struct Mixed_Window {
    plat::Form form;
    std::unique_ptr<plat::GroupBox> group;
    std::unique_ptr<plat::Label> label, inGroup;
    std::unique_ptr<plat::Edit> edit;
    std::unique_ptr<plat::ComboBox> editable, fixed;
    std::unique_ptr<plat::CheckBox> check;
    std::unique_ptr<plat::RadioButton> radio;
    std::unique_ptr<plat::Button> button;
    std::unique_ptr<plat::ListBox> list;
    std::unique_ptr<plat::Panel> panel;
    std::unique_ptr<plat::Memo> memo;

    explicit Mixed_Window(bool onScreen) {
        form.SetBounds(0, 0, 420, 300);
        if (onScreen) form.Show();
        group = std::make_unique<plat::GroupBox>(&form, "Receiver");
        group->SetBounds(8, 8, 200, 120);
        inGroup = std::make_unique<plat::Label>(group.get(), "Temperature:");
        inGroup->SetBounds(8, 20, 80, 14);
        check = std::make_unique<plat::CheckBox>(group.get(), "Stabilised");
        check->SetBounds(8, 44, 120, 18);
        radio = std::make_unique<plat::RadioButton>(group.get(), "Master");
        radio->SetBounds(8, 68, 120, 18);
        editable = std::make_unique<plat::ComboBox>(group.get());
        editable->SetBounds(8, 92, 133, 21);
        editable->SetItems({"90.0", "42.0", "30.0"});
        editable->SetEditable(true);
        label = std::make_unique<plat::Label>(&form, "Elevation Angle");
        label->SetBounds(220, 8, 100, 14);
        edit = std::make_unique<plat::Edit>(&form, "1013.2");
        edit->SetBounds(220, 30, 90, 21);
        fixed = std::make_unique<plat::ComboBox>(&form);
        fixed->SetBounds(220, 58, 120, 21);
        fixed->SetItems({"NetCDF", "BUFR", "ASCII"});
        fixed->SetItemIndex(1);
        button = std::make_unique<plat::Button>(&form, "&Close");
        button->SetBounds(220, 88, 75, 25);
        list = std::make_unique<plat::ListBox>(&form);
        list->SetBounds(8, 136, 200, 80);
        list->SetItems({"BRT", "HKD", "MET"});
        list->SetItemIndex(2);
        panel = std::make_unique<plat::Panel>(&form, "/data/REC.VLT");
        panel->SetBounds(220, 136, 190, 21);
        memo = std::make_unique<plat::Memo>(&form);
        memo->SetBounds(220, 164, 190, 60);
        memo->SetText("first line\nsecond line");
    }

    // What the start gives a window's controls after they were made: faces and colours.
    void Restyle() {
        editable->SetFont(Face("Arial", 11, plat::colors::Red));
        editable->SetText("42.0");
        fixed->SetFont(Face("Courier New", 13, plat::colors::Navy));
        label->SetFont(Face("Times New Roman", 14, plat::colors::Blue));
        inGroup->SetFont(Face("Arial", 12, plat::colors::Maroon));
        panel->SetColor(plat::colors::Yellow);
        check->SetChecked(true);
        edit->SetFont(Face("Arial", 12, plat::colors::Green));
        list->SetFont(Face("Courier New", 12, plat::colors::Black));
    }
};

plat::Image32 Picture(plat::Form& form) {
    Turn_Loop();
    plat::Bitmap shot;
    EXPECT_TRUE(plat::GrabToBitmap(form, shot));
    return shot.Image();
}

TEST(FirstShow, AWindowShownAfterTheLoopTurnedDrawsAsOneBuiltOnTheScreen) {
    Mixed_Window built(true);
    built.Restyle();
    const plat::Image32 want = Picture(built.form);
    built.form.Hide();

    Mixed_Window later(false);
    Turn_Loop();  // the loop turns while the window is hidden
    later.Restyle();
    Turn_Loop();
    later.form.Show();
    const plat::Image32 seen = Picture(later.form);

    ASSERT_EQ(seen.Width(), want.Width());
    ASSERT_EQ(seen.Height(), want.Height());
    int differing = 0;
    for (int y = 0; y < want.Height(); ++y)
        for (int x = 0; x < want.Width(); ++x)
            if (seen.Pixel(x, y) != want.Pixel(x, y)) ++differing;
    EXPECT_EQ(differing, 0);

    // The same answers, and the drop-downs open in their faces.
    EXPECT_EQ(later.editable->Text(), "42.0");
    EXPECT_EQ(later.fixed->ItemIndex(), 1);
    EXPECT_EQ(later.list->ItemIndex(), 2);
    EXPECT_EQ(later.label->Width(), built.label->Width());
    EXPECT_EQ(later.label->Height(), built.label->Height());
    for (plat::ComboBox* box : {later.editable.get(), later.fixed.get()}) {
        box->SetDroppedDown(true);
        EXPECT_TRUE(box->ListInOwnFace());
        box->SetDroppedDown(false);
    }
    later.form.Hide();
}

}  // namespace

namespace {

// A group box passes on what its frame depends on: a face given after it was made moves its
// title and frame as one given before, and disabling it greys what stands in it.
struct Group_Window {
    plat::Form form;
    plat::GroupBox group{&form, "Positioner"};
    plat::CheckBox inside{&group, "Azimuth"};
    Group_Window() {
        form.SetBounds(0, 0, 240, 160);
        group.SetBounds(8, 8, 200, 120);
        inside.SetBounds(10, 40, 120, 18);
    }
};

TEST(FirstShow, AGroupBoxTakesAFaceGivenAfterItWasMadeAsOneGivenBefore) {
    const plat::Font big = Face("Times New Roman", 20, plat::colors::Blue);
    Group_Window before;
    before.group.SetFont(big);
    before.form.Show();
    const plat::Image32 want = Picture(before.form);
    before.form.Hide();

    Group_Window after;
    after.form.Show();
    const plat::Image32 plain = Picture(after.form);
    after.group.SetFont(big);
    const plat::Image32 seen = Picture(after.form);
    ASSERT_EQ(seen.Width(), want.Width());
    ASSERT_EQ(seen.Height(), want.Height());
    int differing = 0, changed = 0;
    for (int y = 0; y < want.Height(); ++y)
        for (int x = 0; x < want.Width(); ++x) {
            if (seen.Pixel(x, y) != want.Pixel(x, y)) ++differing;
            if (seen.Pixel(x, y) != plain.Pixel(x, y)) ++changed;
        }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(changed, 0);

    // Disabled, it and what stands in it look disabled; enabled again, as before.
    after.group.SetEnabled(false);
    const plat::Image32 disabled = Picture(after.form);
    after.group.SetEnabled(true);
    const plat::Image32 again = Picture(after.form);
    int greyed = 0, back = 0;
    for (int y = 0; y < want.Height(); ++y)
        for (int x = 0; x < want.Width(); ++x) {
            if (disabled.Pixel(x, y) != seen.Pixel(x, y)) ++greyed;
            if (again.Pixel(x, y) != seen.Pixel(x, y)) ++back;
        }
    EXPECT_GT(greyed, 0);
    EXPECT_EQ(back, 0);
    after.form.Hide();
}

}  // namespace

// Showing a window hands each control a request to be painted, posted behind what the loop has
// waiting. A window shown by a timer's handler while the loop had window events waiting (as the
// start shows its notice while its main window appears) had its exposure taken first, which
// painted it all, and then its requests, which painted it all again. It is painted once, on its
// first show and when shown again, and still each time it is asked to.
TEST(FirstShow, AWindowShownByATimerIsPaintedOnceAsItAppears) {
    plat::Form main;
    main.SetBounds(0, 0, 640, 480);
    plat::Panel status(&main, "Connected");
    status.SetBounds(0, 440, 640, 40);
    plat::Form form;
    form.SetBounds(0, 0, 240, 120);
    plat::Label label(&form, "Scanning for ports");
    label.SetBounds(8, 8, 160, 16);
    plat::PaintBox box(&form);
    box.SetBounds(8, 40, 32, 32);
    int paints = 0;
    box.OnPaint = [&] {
        ++paints;
        box.Canvas().Brush.Color = plat::colors::Yellow;
        box.Canvas().FillRect(plat::Rect{0, 0, 32, 32});
    };
    plat::Application& app = plat::Application::Instance();
    for (const char* round : {"first show", "shown again"}) {
        SCOPED_TRACE(round);
        paints = 0;
        plat::Timer show(1, false);
        show.OnTimer = [&] {
            show.SetEnabled(false);
            form.ShowForm();
        };
        show.SetEnabled(true);
        main.ShowForm();  // its exposure waits in the loop when the timer is due
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_TRUE(app.ProcessUntil([&] { return paints > 0; }, 5000));
        Turn_Loop();
        EXPECT_EQ(paints, 1);
        box.Invalidate();
        ASSERT_TRUE(app.ProcessUntil([&] { return paints > 1; }, 5000));
        Turn_Loop();
        EXPECT_EQ(paints, 2);
        form.Hide();
        main.Hide();
        Turn_Loop();
    }
}
