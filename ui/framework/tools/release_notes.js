// Release notes shown in What's New, newest first.

/** @typedef {{ version: string, date: string, tag: string, title: string, changes: string[] }} ReleaseNote */

/** @type {ReleaseNote[]} */
export const RELEASE_NOTES = [
  {
    version: '26.7.18',
    date: 'July 28, 2026',
    tag: 'NEW IN DOVRIN',
    title: 'What’s New is now available',
    changes: [
      'Open What’s New from the title bar to see customer-facing improvements in each release.',
      'New releases will be added here so it is easy to see what changed before you begin working.',
    ],
  },
];
