#include "shell/TEnterDateTime.h"

TEnterDateTime* EnterDateTime = nullptr;

TEnterDateTime::TEnterDateTime() {
    SetCaption("Enter Date and Time");
    SetClientSize(243, 182);
}
