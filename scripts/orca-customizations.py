# Loaded by Orca from the settings folder that scripts/orca-check gives it (-u DIR).
# Orca runs there with speech off (no sound device), which changes what it logs; this file
# puts back what a speaking Orca would say and writes it, one utterance a line, to the
# file named by GM_ORCA_SPOKEN.
import logging
import os

import orca.debug
import orca.scripts.default
import orca.settings_manager
import orca.speech

# The debug log is written in blocks; line by line it can be followed while Orca runs.
if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)

_settings = orca.settings_manager.getManager()
_Script = orca.scripts.default.Script
_speakMessage = _Script.speakMessage
_presentMessage = _Script.presentMessage


# With speech off, Orca's message path (flat review lines, "copied", the messages of its own
# commands) returns before anything reaches the speech module, so nothing of it is logged.
# Hand the message to the speech module as a speaking Orca does; with no speech server the
# module only logs it.
def speakMessage(self, string, voice=None, interrupt=True, resetStyles=True, force=False):
    if _settings.getSetting('enableSpeech'):
        return _speakMessage(self, string, voice, interrupt, resetStyles, force)
    if _settings.getSetting('onlySpeakDisplayedText') and not force:
        return None
    orca.speech.speak(string, voice, interrupt)
    return None


def presentMessage(self, fullMessage, briefMessage=None, voice=None, resetStyles=True, force=False):
    _presentMessage(self, fullMessage, briefMessage, voice, resetStyles, force)
    if _settings.getSetting('enableSpeech') or not fullMessage:
        return
    if briefMessage is None:
        briefMessage = fullMessage
    message = fullMessage if _settings.getSetting('messagesAreDetailed') else briefMessage
    if message:
        self.speakMessage(message, voice=voice, resetStyles=resetStyles, force=force)


_Script.speakMessage = speakMessage
_Script.presentMessage = presentMessage


# Every utterance passes the speech module's log ("SPEECH OUTPUT: '…'"); a file of its own,
# with an utterance's line breaks made blanks, keeps one utterance on one line.
class _OneLine(logging.Formatter):
    def format(self, record):
        return record.getMessage().replace('\r\n', ' ').replace('\n', ' ').replace('\r', ' ')


_spoken = os.environ.get('GM_ORCA_SPOKEN')
if _spoken:
    _handler = logging.FileHandler(_spoken, encoding='utf-8')
    _handler.setFormatter(_OneLine())
    logging.getLogger('speech').addHandler(_handler)
