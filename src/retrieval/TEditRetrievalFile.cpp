/*
 * Sets the caption and client size of an otherwise plain window.
 */
#include "retrieval/TEditRetrievalFile.h"

TEditRetrievalFile* EditRetrievalFile = nullptr;

TEditRetrievalFile::TEditRetrievalFile() {
    SetCaption("Retrieval Definition");
    SetClientSize(716, 462);
}
