/*
 * Captions and sizes the window; its settings stay zero until Take_Request.
 */
#include "viewers/TFilter.h"

TFilter* Filter = nullptr;

TFilter::TFilter() {
    SetCaption("Data Filter Functions");
    SetClientSize(317, 258);
}
