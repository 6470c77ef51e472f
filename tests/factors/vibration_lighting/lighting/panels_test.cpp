// The lighting entry forms and room-type dialogs offscreen, and the forms in the
// measurement-session window on a database copy.

#include <gtest/gtest.h>
