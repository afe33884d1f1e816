#include "platform/take_out.h"

#include <QFileDialog>
#include <QFileInfo>

#include <emscripten.h>

namespace {

// The bodies are JavaScript, which clang-format would break.
// clang-format off

// The document goes into a frame of its own, out of sight, which the browser prints once
// it has loaded (its pictures included). The frame stays until the next printout.
EM_JS(void, PrintInBrowser, (const char *html), {
    const old = document.getElementById('gruselomat-druck');
    if (old)
        old.remove();
    const frame = document.createElement('iframe');
    frame.id = 'gruselomat-druck';
    frame.setAttribute('aria-hidden', 'true');
    frame.setAttribute('tabindex', '-1');
    frame.style.cssText = 'position:fixed;right:0;bottom:0;width:0;height:0;border:0;visibility:hidden';
    frame.addEventListener('load', () => frame.contentWindow.print(), {once: true});
    frame.srcdoc = UTF8ToString(html);
    document.body.appendChild(frame);
});

// Qt 6.4's clipboard for the browser writes HTML alone, in two items, which the browser
// refuses; only a copy event that Ctrl+C raises gets both forms. So the program writes
// both in one item itself, and where the asynchronous clipboard is missing, a copy event
// of its own carries them.
EM_JS(void, CopyInBrowser, (const char *textUtf8, const char *htmlUtf8), {
    const text = UTF8ToString(textUtf8);
    const html = UTF8ToString(htmlUtf8);
    const viaCopyEvent = () => {
        const fill = (event) => {
            event.clipboardData.setData('text/plain', text);
            event.clipboardData.setData('text/html', html);
            event.preventDefault();
            event.stopImmediatePropagation();
        };
        document.addEventListener('copy', fill, {capture: true, once: true});
        document.execCommand('copy');
        document.removeEventListener('copy', fill, {capture: true});
    };
    if (!navigator.clipboard || typeof ClipboardItem === 'undefined') {
        viaCopyEvent();
        return;
    }
    const item = new ClipboardItem({
        'text/plain': new Blob([text], {type: 'text/plain'}),
        'text/html': new Blob([html], {type: 'text/html'}),
    });
    navigator.clipboard.write([item]).catch(viaCopyEvent);
});

// clang-format on

} // namespace

void HandOutFile(const FileHandOut &file)
{
    const std::optional<QByteArray> bytes = file.Bytes();
    if (!bytes) {
        file.BytesFailed();
        return;
    }
    QFileDialog::saveFileContent(*bytes, QFileInfo(file.Request.SuggestedPath).fileName());
}

void HandOutPrintout(const PrintHandOut &printout)
{
    PrintInBrowser(printout.Html().toUtf8().constData());
}

void PutOnClipboard(const QString &text, const QString &html)
{
    CopyInBrowser(text.toUtf8().constData(), html.toUtf8().constData());
}
