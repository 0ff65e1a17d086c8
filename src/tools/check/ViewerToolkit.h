// Sets the toolkit up in a command-line tool as the viewer sets it up at
// start-up, for what a check reads: the same picture decoders, tried in the
// same order.
#pragma once

void SetUpToolkitAsViewer();
