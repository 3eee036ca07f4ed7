// The close of the main window while conversion jobs run: it stays open with its notice, and
// asks once the jobs have ended.
#include <gtest/gtest.h>

#include "export/ProgramConversionJobs.h"
#include "shell/MainWindowTestSupport.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "shell/TYesNoDialog.h"

namespace {

using namespace conversion_jobs;

using ConversionJobs = Program_Conversion_Jobs;

TEST_F(ConversionJobs, TheMainWindowStaysOpenWhileJobsRunAndAsksOnceTheyHaveEnded) {
    const std::string file = Put("25013108.BRT");
    Hold(file);
    EXPECT_EQ(Queue(*HiddenVT9K, file, JOB_NETCDF), 0);
    OKMess->Label1.SetCaption("");
    bool canClose = true;
    Form1->FormCloseQuery(canClose);
    EXPECT_FALSE(canClose);
    EXPECT_EQ(mainwindow::Notice_Text(),
              "Conversion/Concat threads are still running.|Please wait to exit until jobs are "
              "finished.|Background Threads Active");
    EXPECT_FALSE(YesNoDialog->Visible());
    OKMess->Close();
    Release_All();
    ASSERT_TRUE(Idle(*HiddenVT9K));
    const auto answer = mainwindow::When_Modal(*YesNoDialog, [] { YesNoDialog->Yes.Click(); });
    Form1->FormCloseQuery(canClose);
    EXPECT_TRUE(canClose);
}

}  // namespace
