#pragma once

#include "Picture.h"

// What the preview shows before the first map: the sea colour with the words
// "Generating" and "Random Map" in its upper half.
preview::Picture startPicture();
