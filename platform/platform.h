#pragma once

// The core of the platform, which nearly all game code needs. Drawing, physics and the rest are included by name.

#include "platform/async/routine.h"
#include "platform/async/task.h"
#include "platform/async/waits.h"
#include "platform/core/event.h"
#include "platform/core/global.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/resources/resources.h"
#include "platform/resources/template.h"
#include "platform/scene/component.h"
#include "platform/scene/scene.h"
#include "platform/tween/tweens.h"
