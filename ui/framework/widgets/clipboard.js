// Copies text to the clipboard; rejects when the system refuses.

/** @param {string} text */
export async function copyText(text) {
  try {
    await navigator.clipboard.writeText(text);
    return;
  } catch {
    // The asynchronous clipboard may be unavailable in the web view; try the older command.
  }
  const area = document.createElement('textarea');
  area.value = text;
  area.className = 'clipboard-buffer';
  area.setAttribute('readonly', '');
  document.body.append(area);
  area.select();
  const copied = document.execCommand('copy');
  area.remove();
  if (!copied) throw new Error('The clipboard refused the text.');
}
