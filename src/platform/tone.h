// The short tone of the window host, played through PortAudio.
#pragma once

// Queues one tone of 900 Hz for 5/18.2 s on the default audio output and returns at
// once; tones play one after the other. Without an audio device it stays silent.
void QueueShortTone();
