// The snack spawner, run by the net in each of its spawner steps: the normal spawn by the
// weighted roll at a shortening interval, the extra spoiled main snack by a growing chance,
// and the periodic spoiled twin of the latest roll. All its state lives in the net.
#pragma once

namespace game {

class obj_vangnet;

// One spawner step; the caller has checked that the round runs and no disco or calm holds it.
void spawner_step(obj_vangnet& net);

}  // namespace game
