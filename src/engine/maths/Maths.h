#pragma once

#include "engine/maths/Color.h"
#include "engine/maths/Curve.h"
#include "engine/maths/Rotations.h"
#include "engine/maths/Scalars.h"
#include "engine/maths/Shapes.h"
#include "engine/maths/Vectors.h"
