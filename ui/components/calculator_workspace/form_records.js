// The form records of the two calculator workspaces, which exist from start-up whether or not
// their panes are built: each workspace's screen loads and shows its own, and the Tops tab
// reads the manhole one to load a top from it.
import { createFormRecord } from '../../framework/state/form_record.js';
import { CUSTOM_FORM_STATE, MANHOLE_FORM_STATE } from './form_places.js';

export const CUSTOM_FORM_RECORD = createFormRecord(CUSTOM_FORM_STATE);
export const MANHOLE_FORM_RECORD = createFormRecord(MANHOLE_FORM_STATE);
