#pragma once

#include "Picture.h"

// What the preview shows before the first map: the sea colour with the words
// "Generating" and "Random Map" in its upper half, `size` pixels square
// (384 at the classic 3 pixels per cell).
preview::Picture startPicture(int size);
