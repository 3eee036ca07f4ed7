#include "link/TCommunicationError.h"

TCommunicationError* CommunicationError = nullptr;

TCommunicationError::TCommunicationError() {
    SetCaption("Radiometer Communication Error");
    SetClientSize(353, 143);
}
