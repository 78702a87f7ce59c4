#pragma once

#include "Picture.h"

// What the map shows before there is a level: the sea and what to do first,
// laid out for 384 pixels and scaled to `size`.
preview::Picture startPicture(int size);
