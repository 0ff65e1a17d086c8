// The picture decoders of the program: the toolkit's, with giflib's for GIF
// and a reader of our own for XPM files, then our own for SVG; each guarded
// (GuardedImageHandler).
#pragma once

// Registers them, in the order in which a picture's content is tried against
// them. Safe to call again: the decoders registered stay as they are, unless
// another was added since, which is then removed.
// Decoding needs no display; only making a bitmap for the screen does.
void RegisterPictureDecoders();
