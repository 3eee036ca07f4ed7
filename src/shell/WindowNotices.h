// The shell's answer to the data core's notices and questions: the notice boxes and the yes/no
// dialog. The main window installs it when it is made.
#pragma once

void Install_Window_Notices();
