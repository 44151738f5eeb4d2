// The golden program draws into a recording device and reads no keys, so the text console that
// a graphics screen hands its key wait to is not linked; this stands in for it.
#include "console/text/console.h"

void setWindowKeyWait(WindowKeyWait) {}
