import QtMultimedia
import QtQuick

/// Plays a short sound once, if the machine has anything to play it on.
QtObject {
    readonly property MediaDevices devices: MediaDevices {}
    readonly property SoundEffect effect: SoundEffect {}

    function play(sound: url) {
        if (devices.audioOutputs.length > 0) {
            effect.source = sound;
            effect.play();
        }
    }
}
