// Drawing shared by the set-up and the frames of the Chesapeake Bay scene.
#pragma once

// The shaded globe: 637 circles about the centre, light blue-grey inside to dark
// blue at the rim.
void ChesapeakeDrawDisc();
