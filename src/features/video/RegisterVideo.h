/*
 * Declares the call that registers the video popup's type.
 */
#pragma once

void registerVideo();
