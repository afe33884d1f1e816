# Starts Orca (/usr/bin/orca, with its own arguments) for scripts/orca-check, which gives it a
# bus and a display of its own. Orca refuses to start while any process of the same user is
# named "orca", on whatever display, and it names itself so: two checks at once, or a check
# beside a desktop's own screen reader, would stop each other. This launcher runs the same
# program without that rule and under the interpreter's name.
import sys

PATH = '/usr/bin/orca'
program = {'__name__': 'orca_private', '__file__': PATH}
with open(PATH, encoding='utf-8') as source:
    exec(compile(source.read(), PATH, 'exec'), program)
program['otherOrcas'] = lambda: []
program['setProcessName'] = lambda name: None
sys.argv[0] = PATH
sys.exit(program['main']())
